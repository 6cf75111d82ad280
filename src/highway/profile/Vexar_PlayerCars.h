#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace highway {

/// The cars of the highway's showroom, from config/highway/Vexar_PlayerCars.json. The game's own
/// cars come from its projects instead.
struct Vexar_PlayerCars {
    struct Cars {
        std::string vehicleName;

        /// The key of its template.
        std::string playerCar;
        bool unlocked = false;
        int price = 0;
    };

    static constexpr const char* FILE = "highway/Vexar_PlayerCars";

    [[nodiscard]] static const Vexar_PlayerCars& Instance();

    Cars lastAdd;
    std::vector<Cars> cars;
};
BOOST_DESCRIBE_STRUCT(Vexar_PlayerCars::Cars, (), (vehicleName, playerCar, unlocked, price))
BOOST_DESCRIBE_STRUCT(Vexar_PlayerCars, (), (lastAdd, cars))

} // namespace highway

#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/assets/Config.h"

namespace demos {

/// How the showroom's cars drive and what their parts cost, from config/highway/showroom.json. The
/// cars' own names and prices are in highway::Vexar_PlayerCars.
struct ShowroomCatalogue {
    struct Car {
        /// Its model. Its template is "ShowroomCars/<id>".
        std::string id;
        /// In N·m.
        float torque = 0;
        float traction = 0;
        float finalDriveRatio = 0;
    };

    [[nodiscard]] static const ShowroomCatalogue& Instance();

    std::vector<Car> cars;
    std::vector<float> gearRatios;
    float shiftUpRPM = 0;
    float shiftDownRPM = 0;

    int paintPrice = 0;
    int wheelPrice = 0;
    int spoilerPrice = 0;
    int decalsUnlockPrice = 0;
    int decalPrice = 0;
    int neonPrice = 0;
    /// The first level costs a quarter of it, and each further one a quarter more.
    int upgradePrice = 0;
    int brakePrice = 0;
};
BOOST_DESCRIBE_STRUCT(ShowroomCatalogue::Car, (), (id, torque, traction, finalDriveRatio))
BOOST_DESCRIBE_STRUCT(ShowroomCatalogue, (),
                      (cars, gearRatios, shiftUpRPM, shiftDownRPM, paintPrice, wheelPrice,
                       spoilerPrice, decalsUnlockPrice, decalPrice, neonPrice, upgradePrice,
                       brakePrice))

inline const ShowroomCatalogue& ShowroomCatalogue::Instance() {
    return engine::LoadConfig<ShowroomCatalogue>("highway/showroom");
}

} // namespace demos

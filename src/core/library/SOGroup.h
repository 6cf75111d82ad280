#pragma once

#include <vector>

#include <boost/describe/class.hpp>

namespace core {

/// A config that is nothing but a list: {"list": [...]}.
template <class T>
struct SOGroup {
    [[nodiscard]] const std::vector<T>& List() const { return list; }

    std::vector<T> list;

    BOOST_DESCRIBE_CLASS(SOGroup, (), (list), (), ())
};

} // namespace core

#include "demos/Demos.h"

#include <map>

#include "demos/panels/PanelsDemo.h"
#include "demos/prototypes/PrototypesDemo.h"
#include "demos/showroom/ShowroomDemo.h"
#include "demos/template/TemplateDemo.h"
#include "demos/vehicle/VehicleDemo.h"

namespace demos {
namespace {

/// Each demo's set-up: it builds what lasts for the run and adds the demo's scenes.
const std::map<std::string, void (*)()> DEMOS = {
    {"panels", SetUpPanelsDemo},     {"prototypes", SetUpPrototypesDemo},
    {"showroom", SetUpShowroomDemo}, {"template", SetUpTemplateDemo},
    {"vehicle", SetUpVehicleDemo},
};

} // namespace

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, setUp] : DEMOS) {
        names.push_back(name);
    }
    return names;
}

engine::Program Named(const std::string& name) {
    return {"Milepost " + name, DEMOS.at(name)};
}

} // namespace demos

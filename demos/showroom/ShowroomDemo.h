#pragma once

namespace demos {

/// The highway's own front end: a showroom, and scored runs by day and by night.
void SetUpShowroomDemo();

} // namespace demos

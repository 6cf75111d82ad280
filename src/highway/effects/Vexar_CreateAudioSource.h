#pragma once

#include "vehicle/audio/Drovik_AudioSource.h"

namespace highway {

/// The highway makes its sound sources as the vehicle kit does.
using Vexar_CreateAudioSource = vehicle::Drovik_AudioSource;

} // namespace highway

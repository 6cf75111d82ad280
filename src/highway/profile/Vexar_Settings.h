#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/audio/AudioClip.h"

namespace highway {

/// The highway's settings, from config/highway/Vexar_Settings.json. A template is named by its key
/// in the catalogue.
struct Vexar_Settings {
    [[nodiscard]] static const Vexar_Settings& Instance();

    // In km/h.
    int minimumSpeedForGainScore = 80;
    int minimumSpeedForHighSpeed = 100;

    /// The weakest impulse that does damage, in thousands.
    int minimumCollisionForGameOver = 4;

    // Money for a kilometre, a near miss, a second at high speed and one against the traffic.
    int totalDistanceMoneyMP = 360;
    int totalNearMissMoneyMP = 30;
    int totalOverspeedMoneyMP = 20;
    int totalOppositeDirectionMP = 30;
    int initialMoney = 10000;

    std::vector<std::string> selectablePlayerCars;
    std::vector<std::string> upgradableWheels;
    std::string explosionEffect;

    engine::AudioClip buttonClickAudioClip;
    engine::AudioClip nearMissAudioClip;
    engine::AudioClip labelSlideAudioClip;
    engine::AudioClip countingPointsAudioClip;
    engine::AudioClip bombTimerAudioClip;
    engine::AudioClip hornClip;
    engine::AudioClip sirenAudioClip;

    std::string trafficCarsLayer = "Vexar_TrafficCar";

    // The options until the player changes them.
    float defaultAudioVolume = 1;
    float defaultMusicVolume = 0.65F;
    float defaultDrawDistance = 350;
    bool defaultShadows = false;
    bool defaultPP = false;

    int mainMenuSceneIndex = 0;

    // The templates that a highway scene is put together from.
    std::string gameplayCamera;
    std::string showroomCamera;
    std::string road;
    std::vector<std::string> trafficCars;
    std::string UI_GameplayPanel;
    std::string UI_GameoverPanel;
    std::string UI_MainmenuPanel;
    std::string UI_EventSystem;
    std::string resetDecal;
};
BOOST_DESCRIBE_STRUCT(
    Vexar_Settings, (),
    (minimumSpeedForGainScore, minimumSpeedForHighSpeed, minimumCollisionForGameOver,
     totalDistanceMoneyMP, totalNearMissMoneyMP, totalOverspeedMoneyMP, totalOppositeDirectionMP,
     initialMoney, selectablePlayerCars, upgradableWheels, explosionEffect, buttonClickAudioClip,
     nearMissAudioClip, labelSlideAudioClip, countingPointsAudioClip, bombTimerAudioClip, hornClip,
     sirenAudioClip, trafficCarsLayer, defaultAudioVolume, defaultMusicVolume, defaultDrawDistance,
     defaultShadows, defaultPP, mainMenuSceneIndex, gameplayCamera, showroomCamera, road,
     trafficCars, UI_GameplayPanel, UI_GameoverPanel, UI_MainmenuPanel, UI_EventSystem, resetDecal))

} // namespace highway

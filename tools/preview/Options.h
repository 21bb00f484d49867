/*
 * Holds the choices for one run, with the values that stand where the command line gives none;
 * Declare binds the fields to its options.
 */
#pragma once

#include <string>
#include <vector>

struct PreviewOptions {
    std::vector<std::string> subjects;
    std::string scene;
    std::string output = "preview.png";
    std::string content;

    std::vector<float> turns{125};  ///< Of the subjects, in degrees; at 180 they face the camera.
    std::vector<float> at{1.8f, 2.2f, 0};
    float pitch = 10;
    float yaw = -11;
    float distance = 21;
    // Empty unless given; PictureSize then chooses.
    std::vector<int> size;
    bool together = false;
    bool evening = false;

    std::vector<std::string> hidden;
    std::vector<std::string> shown;
    std::vector<std::string> states;
    // One entry by default, as in `turns`, so that ShootSubjects takes a picture.
    std::vector<float> times{0};
    int benchmarkFrames = 0;
};

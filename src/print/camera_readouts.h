// The chord camera window's readouts and the texts of its questions. The snapshots-left readout
// only advises: the camera never refuses a snapshot.
#pragma once

#include <string>
#include <string_view>

#include "print/camera_clear.h"

namespace print {

// The confirmations of "Clear Photos and Reset Print Data" and of the camera's "Clear / Reset".
inline constexpr std::string_view kClearPhotosQuestion =
    "This will clear all photos and the \nprint page also.  Proceed?";
inline constexpr std::string_view kCameraClearQuestion =
    "This will clear all photos and the \nprint page also.  It will also clear\n"
    "the current photo just taken.\nClick yes to proceed";

std::string lbltakencaption(const CameraState& st);  // the count of snapshots
std::string lbllastcaption(const CameraState& st);   // the last snapshot's two name lines
std::string lbltypecaption(const CameraState& st);   // the diagram kind
// Keyboard pages count down ten snapshots; stringed-instrument pages go by the rows written.
std::string lblleftcaption(const CameraState& st);

}  // namespace print

// The program's own start-up, as main() runs it (its sound and MIDI input too), ended at the main
// window's first paint.
#include <QApplication>

#include "device_module/loaded_devices.h"
#include "first_paint.h"
#include "program/program.h"
#include "ui/qt/binding.h"
#include "ui/qt/qt_platform.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    ui::qt::QtPlatform platform;
    device_module::DeviceModule devices(device_module::DeviceModule::besideProgram());
    device_module::LoadedSound sound(devices);
    device_module::LoadedMidi midi(devices, [] {});
    program::Program program(platform, sound, midi);
    ui::qt::Binding binding(program);
    program.start();
    binding.sync();
    FirstPaint paint(binding.window(program.main()));
    return QApplication::exec();
}

/*
 * Resolves a group of entry points with a single dlopen and keeps the outcome, good or bad, for
 * later calls. The names given on the first call decide what every later call returns.
 */
#include "ui/program_module.h"

#include <dlfcn.h>

#include "ui/program_place.h"

namespace ui {

std::filesystem::path ProgramModule::besideProgram(const std::string& fileName) {
    const std::filesystem::path here = programDirectory();
    if (here.empty()) return fileName;
    return here.parent_path() / "lib" / "harmovel" / fileName;
}

const std::vector<void*>& ProgramModule::entries(const std::vector<const char*>& names) {
    if (tried_) return entries_;
    tried_ = true;
    // RTLD_NOW makes an unresolved symbol fail here, where dlerror can tell why, and not in the
    // middle of a later call.
    void* handle = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        failure_ = why != nullptr ? why : file_.string() + ": cannot be opened";
        return entries_;
    }
    // Collected apart from entries_, so a missing name leaves that empty, never half filled.
    std::vector<void*> found;
    for (const char* name : names) {
        void* entry = dlsym(handle, name);
        if (entry == nullptr) {
            failure_ = file_.string() + ": not the program's module, it has no " + name;
            return entries_;
        }
        found.push_back(entry);
    }
    entries_ = std::move(found);
    return entries_;
}

}  // namespace ui

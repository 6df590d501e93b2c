// While it lives, the calling thread goes without CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH, the
// capabilities that let root read and write any file: permission bits then mean for root what
// they mean for anyone. For another user it changes nothing. The program under test runs on the
// same thread.
#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

class WithoutFilePrivileges {
  public:
    WithoutFilePrivileges() {
        savedOk_ = ::syscall(SYS_capget, &header_, saved_) == 0;
        if (!savedOk_) return;
        __user_cap_data_struct dropped[2] = {saved_[0], saved_[1]};
        for (const unsigned cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            dropped[cap / 32].effective &= ~(1u << (cap % 32));
        ::syscall(SYS_capset, &header_, dropped);
    }
    ~WithoutFilePrivileges() {
        if (savedOk_) ::syscall(SYS_capset, &header_, saved_);
    }
    // Whether opening the path that way is refused without the privileges: where it is not (a
    // system that will not drop them), a test of permissions means nothing and is skipped.
    static bool refuses(const std::string& path, int flags) {
        WithoutFilePrivileges unprivileged;
        const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0600);
        if (fd >= 0) ::close(fd);
        return fd < 0;
    }
    WithoutFilePrivileges(const WithoutFilePrivileges&) = delete;
    WithoutFilePrivileges& operator=(const WithoutFilePrivileges&) = delete;

  private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool savedOk_ = false;
};

// While it lives, the calling thread goes without CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH, the
// capabilities that let root read and write any file: permission bits then mean for root what
// they mean for anyone. For another user it changes nothing. The program under test runs on the
// same thread.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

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
    WithoutFilePrivileges(const WithoutFilePrivileges&) = delete;
    WithoutFilePrivileges& operator=(const WithoutFilePrivileges&) = delete;

  private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool savedOk_ = false;
};

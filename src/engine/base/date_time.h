// A moment on the wall clock, in local time.
#pragma once

namespace mirabolt {

struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

}  // namespace mirabolt

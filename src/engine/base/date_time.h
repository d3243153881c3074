// A moment on the wall clock, in local time.
#pragma once

#include <string>

#include <fmt/format.h>

namespace mirabolt {

struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The date as the system writes it, month first: "12-29-2026". Scripts that ask for the day, the month
// or the year get the numbers that it shows.
inline std::string date_text(const DateTime& moment) {
    return fmt::format("{:02}-{:02}-{:04}", moment.month, moment.day, moment.year);
}

inline std::string time_text(const DateTime& moment) {
    return fmt::format("{:02}:{:02}:{:02}", moment.hour, moment.minute, moment.second);
}

}  // namespace mirabolt

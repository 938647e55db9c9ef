#include "engine/DateOle.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace tissage {

namespace {

using namespace std::chrono;

constexpr sys_days OleEpoch = sys_days{year{1899} / December / 30};
// 1 January 100 and 31 December 9999, the range OLE dates cover.
constexpr double OleFirstDay = -657434.0;
constexpr double OleLastDay = 2958465.0;

} // namespace

double oleDate(const DateCivile& date) {
    const sys_days day{year{date.annee} / month{static_cast<unsigned>(date.mois)} /
                       std::chrono::day{static_cast<unsigned>(date.jour)}};
    return static_cast<double>((day - OleEpoch).count());
}

std::optional<DateCivile> civilDate(double ole) {
    if (!std::isfinite(ole))
        return std::nullopt;
    // Negative OLE dates count the day backwards and the time forwards: -1.5 is
    // 29 December 1899 at noon, so the day is the value truncated towards zero.
    const double days = std::trunc(ole);
    if (days < OleFirstDay || days > OleLastDay)
        return std::nullopt;
    const year_month_day ymd{OleEpoch + std::chrono::days{static_cast<long>(days)}};
    return DateCivile{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                      static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

double oleDateToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return oleDate({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
}

} // namespace tissage

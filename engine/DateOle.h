#pragma once
// Dates as the record files hold them: OLE Automation dates, days since 30 December
// 1899 as a double (2004-04-29 is 38106.0), the time of day in the fraction.

#include <optional>

namespace tissage {

struct DateCivile {
    int annee = 0;
    int mois = 0; // 1 to 12
    int jour = 0; // 1 to 31
    friend bool operator==(const DateCivile&, const DateCivile&) = default;
};

double oleDate(const DateCivile& date);
// The day of an OLE date (its time of day dropped); none for a value that is no date
// (not finite, or outside the years 100 to 9999 that OLE dates cover).
std::optional<DateCivile> civilDate(double ole);
// Today's date in the local time zone, without time of day.
double oleDateToday();

} // namespace tissage

#pragma once

#include <QString>

// Whether the computer runs on its battery alone, from the power supplies Linux lists in
// /sys/class/power_supply (one folder per supply with the files "type", "online", "status", "scope").
// A mains or USB supply that is online means not on battery; a system battery that is discharging, with
// no supply online, means on battery; anything else, an unknown status or no supplies at all, does not.
bool IsRunningOnBatteryIn(const QString &powerSupplyFolder);

inline constexpr const char *LinuxPowerSupplyFolder = "/sys/class/power_supply";

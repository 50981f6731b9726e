#pragma once

// Qt 6.4 tells a screen reader every tab of a tab bar, those hidden from sight too (the window's Activities,
// Graphs and Gravitational Field tabs before they have anything to show), and the listener is sent to tabs
// that cannot be reached. While one of these exists, every tab bar made after it tells a hidden tab as
// invisible, which leaves it out of what a screen reader offers. Make it after the application and before
// the first tab bar: Qt keeps the interface it made for a bar.
class TabBarSpeech {
public:
    TabBarSpeech();
};

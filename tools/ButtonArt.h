#pragma once

#include <QImage>

#include <span>

// One picture of the main window's buttons and gadgets: its file name (without ".png") and how to draw it.
struct ButtonPicture {
    const char *name;
    QImage (*draw)(int size);
};

// The symbols of the control panel, the time display, the activities viewer's back button and the pan
// gadget: light symbols with a dark rim on a transparent square, readable on the dark panel and on a light
// toolbar alike.
std::span<const ButtonPicture> buttonPictures();

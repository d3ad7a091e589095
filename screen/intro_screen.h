// The intro screen: a dotted background, the intro picture and its shadow.
#pragma once

#include "platform/gdi/gdi.h"

// Constructing one paints the whole intro screen; it lives for one paint.
class IntroScreen {
public:
    explicit IntroScreen(HDC paintDC);
    virtual ~IntroScreen();
    IntroScreen(const IntroScreen&) = delete;
    IntroScreen& operator=(const IntroScreen&) = delete;

private:
    HBITMAP m_hbmBackgroundTile;
    HBITMAP m_hbmShadowTile;
};

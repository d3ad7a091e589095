// Shapes that the six pages share: the frame, puffy blobs (clouds, bushes, smoke), stars, friendly faces.
#pragma once

#include <span>
#include <vector>

#include "resources/generator/page_canvas.h"

struct Disc {
    double cx;
    double cy;
    double r;
};

// A line around the page's edge, so regions that reach it are closed.
void PageFrame(PageCanvas& canvas);

// The path around overlapping discs given clockwise (on screen) around their middle, each
// overlapping the next and the last the first: a cloud, a bush, a puff of smoke.
void Blob(PageCanvas& canvas, std::span<const Disc> discs);
// A cloud of puffs, about w x h, centred at (cx, cy), drawn in front.
void Cloud(PageCanvas& canvas, double cx, double cy, double w, double h);

// A bendy tube along a smooth centre line, `from` wide at the first point and `to` at the last, with a
// round tip: tentacles, necks, tails, stalks. A path, like Blob.
void Tube(PageCanvas& canvas, const std::vector<Point>& centre, double from, double to);

// The band between two ellipses about one middle, drawn in front; the inner one shows what lies behind.
void Ring(PageCanvas& canvas, Point middle, Point outerRadii, Point innerRadii, double degrees = 0.0);

// A leaf from base to tip, widest in its middle, its middle line arching `lift` pixels up. A path.
void Leaf(PageCanvas& canvas, Point base, Point tip, double lift, double width);

// A star of `points` points between the outer radius r and the inner radius inner, drawn in front.
void Star(PageCanvas& canvas, double cx, double cy, double r, double inner, int points, double degrees = 0.0);

// A round sun with rays and a happy face; the rays reach 1.62 r from the middle.
void SmilingSun(PageCanvas& canvas, double cx, double cy, double r);

// A closed eye of solid ink, a smile from corner to corner `depth` deep, a round cheek to colour pink.
void Eye(PageCanvas& canvas, double cx, double cy, double r);
void Smile(PageCanvas& canvas, double cx, double cy, double halfWidth, double depth, double width = 4.5);
void Cheek(PageCanvas& canvas, double cx, double cy, double r);

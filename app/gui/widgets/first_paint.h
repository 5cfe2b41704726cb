#pragma once

#include <QWidget>

#include <chrono>
#include <functional>

// Runs `job` once, in the turn of the event loop after `widget` is first painted, so that
// the frame is already on screen when it runs. With a bound, also when the bound passes
// first (a covered or minimised window paints nothing); `painted` tells the two apart.
// Nothing runs once the widget is gone.
void afterFirstPaint(QWidget *widget, std::function<void(bool painted)> job,
                     std::chrono::milliseconds bound = std::chrono::milliseconds(0));

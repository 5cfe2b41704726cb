#pragma once

class AlertHistory;
class QFrame;
class QWidget;

// A popup under the bell: this run's arrivals and connection changes, newest first.
// Opening it marks them seen. The popup deletes itself when closed.
QFrame *showHistoryPopup(QWidget *parent, QWidget *anchor, AlertHistory &history);

/*
 * Carries the start-up settings from the command line to main and MartApi.
 */
#pragma once

#include <QString>

struct ServerOptions
{
    quint16 port = 0; // 0: any free port
    QString dbPath = QStringLiteral(":memory:");
    QString loginId = QStringLiteral("demo");
    QString loginPw = QStringLiteral("demo1234");
    QString martName = QStringLiteral("행복마트 연남점");
    // Both paths are set or both are empty; parseOptions() refuses one alone.
    QString certPath;
    QString keyPath;
    bool control = false;
    quint32 seed = 1;
    int demoEverySeconds = 0; // 0: no orders arrive by themselves
    QString latestVersion = QStringLiteral("0.1.0");
    QString latestNotes = QStringLiteral("주문 알림과 영수증 인쇄를 다듬었어요.");
};

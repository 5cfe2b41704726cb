#pragma once

#include <QScrollArea>

#include <exception>
#include <functional>

class QLabel;

// Shown in place of a screen's content when its first load failed.
class LoadError final : public QScrollArea
{
    Q_OBJECT

public:
    // noNetwork: the server could not be reached (shows the no-network icon).
    LoadError(const QString &errorText, bool noNetwork, QWidget *parent = nullptr);
    // From a caught failure: ApiError keeps its kind and message, anything else its text.
    static LoadError *fromException(const std::exception &error, QWidget *parent = nullptr);

    // The text shown: the error's text without its first "Exception: ", or
    // "불러오지 못했어요." when nothing is left.
    static QString textFor(const QString &errorText);
    QString text() const;
    bool showsNoNetwork() const { return m_noNetwork; }

Q_SIGNALS:
    void retry();

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();

    QString m_errorText;
    bool m_noNetwork;
    QLabel *m_icon;
    QLabel *m_text;
    class QPushButton *m_retry;
};

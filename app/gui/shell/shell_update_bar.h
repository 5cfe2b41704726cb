#pragma once

#include <QFrame>

class QLabel;
class QProgressBar;
class QPushButton;
class UpdateOffer;

// The band under the top bar while an update is offered: its text, and either the
// "받기"/"나중에" buttons or the download's progress with "취소". Draws what the
// offer holds; the offer does the work. Its height stays the same in every state.
class ShellUpdateBar final : public QFrame
{
    Q_OBJECT

public:
    ShellUpdateBar(UpdateOffer &offer, QString versionText, QWidget *parent = nullptr);
    void render();

private:
    UpdateOffer &m_offer;
    QString m_versionText;
    QLabel *m_text = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_progressText = nullptr;
    QPushButton *m_get = nullptr;
    QPushButton *m_later = nullptr;
    QPushButton *m_cancel = nullptr;
};

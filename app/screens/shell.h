#pragma once

#include <QWidget>

class DiveVoz;
class QLabel;

// The main window after login.
class Shell final : public QWidget
{
    Q_OBJECT

public:
    explicit Shell(DiveVoz &client, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();

    DiveVoz &m_client;
    QLabel *m_martName;
};

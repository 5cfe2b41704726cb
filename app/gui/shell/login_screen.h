/*
 * Declares the sign-in form, which reports a successful login through a signal and keeps a failed
 * one as text in itself.
 */
#pragma once

#include <QWidget>

class DiveVoz;
class QLabel;
class QLineEdit;
class QPushButton;

// The page shown without a session: the owner signs in with the contract's account.
class LoginScreen final : public QWidget
{
    Q_OBJECT

public:
    explicit LoginScreen(DiveVoz &client, QWidget *parent = nullptr);

    bool busy() const { return m_busy; }
    QString error() const { return m_error; }

Q_SIGNALS:
    void loggedIn();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void login();
    void render();

    DiveVoz &m_client;
    QLabel *m_title;
    QLabel *m_lead;
    QLineEdit *m_id;
    QLineEdit *m_pw;
    QLabel *m_errorLabel;
    QPushButton *m_button;
    QLabel *m_note;
    // Set from the moment a request is sent until it fails; render() must follow each change for
    // the button to show it.
    bool m_busy = false;
    QString m_error;
};

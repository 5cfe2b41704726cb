#include "screens/shell.h"

#include "services/app_language.h"
#include "services/boss_api.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Shell::Shell(DiveVoz &client, QWidget *parent)
    : QWidget(parent)
    , m_client(client)
    , m_martName(new QLabel(this))
{
    setObjectName(u"shell"_s);
    m_martName->setObjectName(u"martName"_s);
    m_martName->setAlignment(Qt::AlignCenter);
    QFont font = m_martName->font();
    font.setPointSize(20);
    font.setBold(true);
    m_martName->setFont(font);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_martName);
    connect(&m_client, &DiveVoz::sessionChanged, this, &Shell::render);
    render();
}

void Shell::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}

void Shell::render()
{
    m_martName->setText(m_client.martName());
}

#include "platform/preferences.h"
#include "root_app.h"
#include "services/boss_api.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kelbo"));
    QApplication::setApplicationName(QStringLiteral("kelbo-boss"));
    QApplication::setApplicationVersion(QStringLiteral(BOSS_VERSION));

    startApplication(DiveVoz::i());
    return QApplication::exec();
}

#pragma once

#include <QCoreApplication>
#include <QPointer>

// Where an application-wide QObject service is found: the instance the composition root
// installed, else one made on first use and owned by the application object, so that it
// never outlives QApplication (tests and tools that build no root use that one).
template <class T> class ServiceSlot
{
public:
    T &get()
    {
        if (m_installed)
            return *m_installed;
        if (!m_fallback)
            m_fallback = new T(QCoreApplication::instance());
        return *m_fallback;
    }

    void install(T *service) { m_installed = service; }

private:
    QPointer<T> m_installed;
    QPointer<T> m_fallback;
};

#pragma once

#include <QCoreApplication>
#include <QPointer>

// Where an application-wide QObject service is found: the instance the composition root
// installed, else one made on first use and owned by the application object, so that it
// never outlives QApplication (tests and tools that build no root use that one).
//
// That one is deleted at the very start of the application object's destruction, while it
// is still the application: a network manager deleted later, among the application's
// children, leaves its transfer thread's objects behind.
template <class T> class ServiceSlot
{
public:
    T &get()
    {
        if (m_installed)
            return *m_installed;
        if (!m_fallback) {
            m_fallback = new T(QCoreApplication::instance());
            s_slot = this;
            qAddPostRoutine(&ServiceSlot::dropFallback);
        }
        return *m_fallback;
    }

    void install(T *service) { m_installed = service; }

private:
    static void dropFallback()
    {
        if (s_slot)
            delete s_slot->m_fallback.data();
    }

    static inline ServiceSlot *s_slot = nullptr;
    QPointer<T> m_installed;
    QPointer<T> m_fallback;
};

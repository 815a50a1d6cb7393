// An environment variable set for the life of an object, then put back as it was.
#pragma once

#include <QByteArray>
#include <QtGlobal>

class EnvironmentValue
{
public:
    // A null value unsets the variable.
    EnvironmentValue(const char *name, const QByteArray &value)
        : m_name(name), m_was(qgetenv(name)), m_set(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentValue()
    {
        if (m_set)
            qputenv(m_name, m_was);
        else
            qunsetenv(m_name);
    }
    EnvironmentValue(const EnvironmentValue &) = delete;
    EnvironmentValue &operator=(const EnvironmentValue &) = delete;

private:
    const char *m_name;
    QByteArray m_was;
    bool m_set;
};

#pragma once
// The exception the update framework raises for a failure inside it (a
// settings file it cannot use, an updater made before the framework is
// loaded), with the message shown to the user.
#include <QString>
#include <stdexcept>

class SUException : public std::runtime_error {
public:
    explicit SUException(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString Message() const { return m_message; }

private:
    QString m_message;
};

// The two download workers: the stage step with the sign-in link, and the get step.
#pragma once

#include <QThread>

#include "download/TddWebService.h"

// Claims busy itself; when a step is running it reports (1000, -50) and ends.
class ThreadTDDGetWebAuth : public QThread
{
    Q_OBJECT
public:
    ThreadTDDGetWebAuth(TddWebService *service, QObject *parent = nullptr);

protected:
    void run() override;

private:
    TddWebService *m_service;
};

// Started by the listener, which has claimed busy for it. With reportRefusal false a token the
// service refuses makes no final report: the listener, which waits for another, reads end()
// once the worker has finished.
class ThreadTDDGetData : public QThread
{
    Q_OBJECT
public:
    ThreadTDDGetData(TddWebService *service, QObject *parent = nullptr, bool reportRefusal = true);

    TddGetEnd end() const { return m_end; }

protected:
    void run() override;

private:
    TddWebService *m_service;
    bool m_reportRefusal;
    TddGetEnd m_end = TddGetEnd::Stopped;
};

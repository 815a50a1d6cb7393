// ReturnPost: the one course of a return's post to a filing service. The NETFILE and EFILE posts
// take the same steps (the request built, its head logged, the post, the reply read); each gives
// the words its result file and result keep at a step and its own reading of the reply.
#pragma once

#include "efile/FilingClient.h"
#include "ordane/Utilities.h"

#include <functional>

// Where the post goes and what the service says at each step. Result is the service's result
// enum; its NotBuilt, PostFailed, NotXml and Interrupted name the steps that end the post.
template <typename Result> struct ReturnPostSteps
{
    bool netfile = false; // NETFILE, else EFILE
    CString host;
    const char *path = nullptr;
    bool dumpRequest = false; // the whole request (secrets masked) into the result file
    // The request could not be built.
    std::function<void(FilingResultFile &)> notBuilt;
    // No reply came: what the web client saw, and whatever was read.
    std::function<void(FilingResultFile &, const SoapPostOutcome &, const QByteArray &)> noReply;
    // The reply as the service reads it.
    std::function<Result(FilingResultFile &, const QByteArray &)> read;
    // The exchange threw.
    std::function<void(FilingResultFile &)> interrupted;
};

// Posts the return's XML once; a reply that is not XML gets the HTTP status noted.
template <typename Result>
Result postReturn(TemplateValues &values, const QByteArray &xml, FilingResult &result,
                  const FilingSetup &setup, const ReturnPostSteps<Result> &steps)
{
    CString time;
    GetCurTime(time, 0);
    FilingResultFile file(setup.resultFilePath, false);
    QByteArray request;
    if (buildReturnPost(steps.netfile, values, xml, request) != RequestBuild::Built) {
        steps.notBuilt(file);
        return Result::NotBuilt;
    }
    writeRequestHead(file, steps.dumpRequest, setup.fullLog, request, steps.host, time);
    try {
        QByteArray reply;
        const SoapPostOutcome outcome =
            postFilingSoap(setup, steps.host, steps.path, request, reply);
        result.requestSent = outcome.sent;
        if (!outcome.replied) {
            steps.noReply(file, outcome, reply);
            return Result::PostFailed;
        }
        const Result status = steps.read(file, reply);
        if (status == Result::NotXml)
            noteHttpStatus(result, outcome);
        return status;
    } catch (...) {
        steps.interrupted(file);
        file.flush();
        return Result::Interrupted;
    }
}

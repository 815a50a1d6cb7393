// What every return-file fuzz target sets up once: the core application and the province
// plug-ins, held loaded for the whole run.
#pragma once

#include "model/CMultiProvsTaxMgr.h"

#include <QCoreApplication>
#include <QLibrary>

#include <memory>
#include <vector>

// A plug-in unloaded between inputs would take its coverage counters with it, so each one is
// loaded here and stays.
inline void startReturnFuzzing(const char *name)
{
    static int argc = 1;
    static QByteArray programName(name);
    static char *argv[] = {programName.data(), nullptr};
    // The model does no GUI work: the core application is all a load needs.
    static QCoreApplication app(argc, argv);
    static std::vector<std::unique_ptr<QLibrary>> plugins;
    for (int province = 1; province <= 13; ++province) {
        QString fileName;
        if (!getProvinceLibraryName(province, fileName))
            continue;
        plugins.push_back(
            std::make_unique<QLibrary>(CMultiProvsTaxMgr::pluginFolder() + '/' + fileName));
        plugins.back()->load();
    }
}

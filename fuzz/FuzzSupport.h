// What every return-file fuzz target shares: the core application, the province plug-ins held
// loaded for the whole run, the presenter that answers boxes, and reading one input.
#pragma once

#include "ScriptedPresenter.h"
#include "model/CMultiProvsTaxMgr.h"
#include "model/FamilyTaxData.h"
#include "ordane/MyDataStream.h"

#include <QCoreApplication>
#include <QLibrary>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// A plug-in unloaded between inputs would take its coverage counters with it, so each one is
// loaded here and stays. Boxes are answered by their default and the password prompt is
// cancelled, as the batch mode's own presenter does.
inline ScriptedPresenter &startReturnFuzzing(const char *name)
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
    static ScriptedPresenter presenter;
    return presenter;
}

// One input read as a return file: onLoaded(family) when it loads; the boxes shown on the way
// are forgotten before the next input.
template <typename OnLoaded>
void fuzzReturnInput(const uint8_t *data, size_t size, ScriptedPresenter &presenter,
                     OnLoaded onLoaded)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    {
        FamilyTaxData family(0);
        MyDataStream in(bytes);
        if (family.Serialize(Edition::NetFile, in) == 0)
            onLoaded(family);
    }
    presenter.clear();
}

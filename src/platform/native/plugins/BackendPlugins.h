#pragma once

#include "platform/native/NativePlugin.h"

namespace Korvalen::Enterprise {

/// Delivers the backend configuration document, the "grid".
class IGridPlugin {
public:
    Event<const std::string&> OnFreshDataDownload;

    virtual ~IGridPlugin() = default;

    /// The stored copy as JSON; blank when there is none.
    virtual std::string LoadGridData() = 0;
};

class GridPlugin : public NativePlugin, public IGridPlugin {
public:
    GridPlugin() { Relay("_OnFreshGridDataDownload", OnFreshDataDownload); }

    std::string LoadGridData() override { return Call<std::string>("loadGridData"); }
};

/// The cloud key-value store that mirrors the player record.
class IICloudPlugin {
public:
    virtual ~IICloudPlugin() = default;

    virtual void SaveToICloud(const std::string& key, const std::string& value) = 0;
    /// Empty when nothing is mirrored.
    virtual std::string ReadFromICloud(const std::string& key) = 0;
    virtual void RemoveFromICloud(const std::string& key) = 0;
};

/// This platform has no such store: writes are dropped and reads are empty.
class ICloudPlugin : public NativePlugin, public IICloudPlugin {
public:
    Event<const std::string&> OniOSiCloudValueChanged;

    ICloudPlugin() { Relay("_ObservedICloudValueChanged", OniOSiCloudValueChanged); }

    void SaveToICloud(const std::string&, const std::string&) override {}
    std::string ReadFromICloud(const std::string&) override { return {}; }
    void RemoveFromICloud(const std::string&) override {}
};

/// The native identity under which the player's record can be restored.
class IRestorePlugin {
public:
    virtual ~IRestorePlugin() = default;

    virtual std::string RestoreId() const = 0;
};

class RestorePlugin : public IRestorePlugin {
public:
    std::string RestoreId() const override {
        return AndroidPluginManager::Instance().ActivityCall<std::string>("getRestoreId");
    }
};

} // namespace Korvalen::Enterprise

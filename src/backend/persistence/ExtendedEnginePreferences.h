#pragma once

#include "backend/persistence/IPreferences.h"
#include "engine/io/KeyValueStore.h"

namespace Korvalen::Enterprise {

/// The store in which older versions kept their settings. It holds an int, a float or a text per key, and a value reads
/// only as the kind it was written with.
class ExtendedEnginePreferences : public IPreferences {
public:
    /// The kinds that a value is written as: a flag as an int.
    enum class Written { Int, Float, String };

    /// None when the key is missing or holds another kind.
    std::optional<int> GetIntOrNull(const std::string& key) const;
    std::optional<float> GetFloatOrNull(const std::string& key) const;
    /// The kind that the value under the key was written as; none when the key is missing or its value has no kind.
    std::optional<Written> WrittenAs(const std::string& key) const;
    /// The value's text, whichever kind it was written as: the digits of an int or a float.
    std::optional<std::string> GetTextOrNull(const std::string& key) const;

    bool CheckAndRemove(const std::string& key) override;
    bool HasKey(const std::string& key) override;
    void Clear() override;
    void Save() override;

    bool GetBool(const std::string& key, bool defaultValue = false) override;
    int GetInt(const std::string& key, int defaultValue = 0) override;
    int64_t GetLong(const std::string& key, int64_t defaultValue = 0) override;
    float GetFloat(const std::string& key, float defaultValue = 0) override;
    std::optional<std::string> GetStringOrNull(const std::string& key) override;

    using IPreferences::Set;
    void Set(const std::string& key, bool value) override;
    void Set(const std::string& key, int value) override;
    void Set(const std::string& key, int64_t value) override;
    void Set(const std::string& key, float value) override;
    void Set(const std::string& key, double value) override;
    void Set(const std::string& key, const std::string& value) override;
    void Set(const std::string& key, DateTime value) override;

private:
    std::optional<std::string> Read(const std::string& key, std::string_view kind) const;

    Engine::KeyValueStore _store{"player-preferences"};
};

} // namespace Korvalen::Enterprise

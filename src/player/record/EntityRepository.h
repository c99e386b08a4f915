#pragma once

#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"
#include "engine/core/Error.h"
#include "engine/core/math/Random.h"
#include "foundation/json/TreeForms.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

/// A record of a collection that lives only on this device, stored in the older tree form, every scalar a text. A
/// record adds its keys to the table after the base's, and may say what a field that could not be read stands at
/// where its default would not do (`SetBack`, by the field's key), which keys it may be stored without (`MayLack`),
/// and what each record read back settles (`Settle`).
struct BaseEntity {
    std::string Id;

    void SetBack(std::string_view) {}
    void Settle() {}
    /// Whether a record may be stored without the key, as one without a value that it may lack.
    static bool MayLack(std::string_view) { return false; }

    JSON_RECORD(BaseEntity);
};

struct EntityAlreadyExistsException : Engine::Error {
    using Error::Error;
};

struct EntityNotFoundException : Engine::Error {
    using Error::Error;
};

/// A small collection of records by id. It holds no data itself: every operation reads the stored collection afresh,
/// and what it gives out are copies.
template <std::derived_from<BaseEntity> T>
class BaseEntityRepository {
public:
    virtual ~BaseEntityRepository() = default;

    virtual std::string CollectionName() const = 0;
    virtual void Save(const std::vector<T>& entities) = 0;
    virtual std::vector<T> GetAll() const = 0;
    virtual void DeleteAll() = 0;

    void Add(const T& entity) {
        if (entity.Id.empty()) throw Engine::ArgumentError("entity.id");
        std::vector<T> entities = GetAll();
        if (Find(entities, entity.Id) != entities.end())
            throw EntityAlreadyExistsException("{} already has {}", CollectionName(), entity.Id);
        entities.push_back(entity);
        Save(entities);
    }

    void Update(const T& entity) {
        std::vector<T> entities = GetAll();
        const auto stored = Find(entities, entity.Id);
        if (stored == entities.end()) throw EntityNotFoundException("{} has no {}", CollectionName(), entity.Id);
        *stored = entity;
        Save(entities);
    }

    std::optional<T> GetById(const std::string& id) const {
        std::vector<T> entities = GetAll();
        const auto stored = Find(entities, id);
        if (stored == entities.end()) return std::nullopt;
        return *stored;
    }

    void Delete(const T& entity) { DeleteById(entity.Id); }

    void DeleteById(const std::string& id) {
        std::vector<T> entities = GetAll();
        if (const auto stored = Find(entities, id); stored != entities.end()) entities.erase(stored);
        Save(entities);
    }

protected:
    /// Applies `change` to the record of that id, or to a new one, then stores and gives it.
    T Change(const std::string& id, auto change) {
        const std::optional<T> stored = GetById(id);
        T entity = stored.value_or(T());
        entity.Id = id;
        change(entity);
        stored ? Update(entity) : Add(entity);
        return entity;
    }

private:
    static auto Find(std::vector<T>& entities, const std::string& id) {
        return std::ranges::find(entities, id, &T::Id);
    }
};

/// A collection kept in the preferences as one JSON array. Anything else under its key reads as empty, told as a
/// set-back; each record is read field by field, and a field that cannot be read costs itself alone, told, and stands
/// at what its record says (`SetBack`), a lost id at a new one. What was set back is stored in its place, so that it is
/// told once.
template <std::derived_from<BaseEntity> T>
class BaseUserPrefsRepository : public BaseEntityRepository<T> {
public:
    std::string CollectionSaveKey() const { return "Repository." + this->CollectionName(); }

    void Save(const std::vector<T>& entities) override {
        Store(entities);
        Enterprise::UserPrefs::Save();
    }

    std::vector<T> GetAll() const override {
        using Enterprise::SavedDataDamage::Report;
        const std::string key = CollectionSaveKey();
        const std::optional<std::string> text = Enterprise::UserPrefs::GetStringOrNull(key);
        if (!text || text->empty()) return {};
        std::vector<Json::InText::Fields<T>> stored;
        try {
            stored = Json::ReadKept<std::vector<Json::InText::Fields<T>>>(*text, fmt::format("The stored \"{}\"", key));
        } catch (const Engine::FormatError& refused) {
            Report(key, fmt::format("it is no list of records: {}", refused.what()));
            Store({});
            return {};
        }
        std::vector<T> entities;
        bool setBack = false;
        // Records that are none are told once for the list, however many it holds.
        std::size_t none = 0;
        for (auto& entry : stored) {
            setBack = setBack || !entry.Record || !entry.Refused.empty();
            if (!entry.Record) {
                ++none;
                continue;
            }
            std::map<std::string, std::string, std::less<>> lost = entry.Refused;
            for (const Json::KeyTableBase::Key& each : Json::KeyTable<T>::Instance().Keys())
                if (!entry.Holds(each.Name) && !T::MayLack(each.Name)) lost.emplace(each.Name, "it is gone");
            setBack = setBack || !lost.empty();
            for (const auto& [field, why] : lost) {
                // A record whose id is lost is kept under a new one, since what it counts still counts.
                if (field == "id")
                    entry.Record->Id = Engine::Random::Guid();
                else
                    entry.Record->SetBack(field);
                Report(fmt::format("{}'s \"{}\" of {:?}", key, field, Enterprise::Outside::Shown(entry.Record->Id)),
                       why);
            }
            entry.Record->Settle();
            entities.push_back(std::move(*entry.Record));
        }
        if (none == 1) Report(key, "one of its records is no record");
        if (none > 1) Report(key, fmt::format("{} of its records are no record", none));
        if (setBack) Store(entities);
        return entities;
    }

    void DeleteAll() override {
        Enterprise::UserPrefs::Remove(CollectionSaveKey());
        Enterprise::UserPrefs::Save();
    }

private:
    void Store(const std::vector<T>& entities) const {
        Enterprise::UserPrefs::SetString(CollectionSaveKey(), Json::Serialize(entities));
    }
};

} // namespace Korvalen::Brisklane

#pragma once

#include "backend/persistence/UserPrefs.h"
#include "engine/core/Error.h"
#include "foundation/json/JSONNode.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

/// A record of a collection that lives only on this device.
struct BaseEntity {
    std::string Id;

    virtual ~BaseEntity() = default;
    virtual void Deserialize(const Enterprise::JSONNode& json);
    virtual Enterprise::JSONClass Serialize() const;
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

/// A collection kept in the preferences as one JSON array. Anything else under its key reads as empty.
template <std::derived_from<BaseEntity> T>
class BaseUserPrefsRepository : public BaseEntityRepository<T> {
public:
    std::string CollectionSaveKey() const { return "Repository." + this->CollectionName(); }

    void Save(const std::vector<T>& entities) override {
        Enterprise::JSONArray array;
        for (const T& entity : entities) array.Add(entity.Serialize());
        Enterprise::UserPrefs::SetJson(CollectionSaveKey(), array);
        Enterprise::UserPrefs::Save();
    }

    std::vector<T> GetAll() const override {
        std::vector<T> entities;
        for (const Enterprise::JSONNode& element :
             Enterprise::UserPrefs::GetJson(CollectionSaveKey()).AsArray().Childs()) {
            if (element.IsObject()) entities.emplace_back().Deserialize(element);
        }
        return entities;
    }

    void DeleteAll() override {
        Enterprise::UserPrefs::Remove(CollectionSaveKey());
        Enterprise::UserPrefs::Save();
    }
};

} // namespace Korvalen::Brisklane

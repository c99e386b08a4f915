#pragma once

#include "backend/persistence/Adjuster.h"
#include "backend/persistence/UserEntity.h"
#include "foundation/json/OutsideForms.h"

#include <algorithm>
#include <memory>

namespace Korvalen::Enterprise {

/// The backend's reply to a save of a `T`.
template <class T>
struct BackendUserEntity {
    Json::FieldByField<T> User; ///< The backend's own record, when it rejects ours.
    int ResponseCode = 0;
    std::optional<Enterprise::Adjustment> Adjustment;

    JSON_RECORD(BackendUserEntity) {
        keys.Add("u", &BackendUserEntity::User);
        keys.template AddAs<Json::Signed>("responseCode", &BackendUserEntity::ResponseCode);
        keys.Add("aD", &BackendUserEntity::Adjustment);
    }
};

/// All that persistence and sync need to know of a game's record type, so that they need not be templates.
struct UserEntityFormat {
    using Record = std::shared_ptr<UserEntity>;

    /// The backend's reply, read as a document from outside.
    struct Reply {
        Record User;
        /// The keys of the game's own fields that `User` held, which the framework's record lacks: none in a record
        /// of another game.
        std::vector<std::string> GameKeys;
        /// The keys of `User`'s fields whose values could not be read, each at its default.
        std::vector<std::string> LeftOut;
        int ResponseCode = 0;
        std::optional<Enterprise::Adjustment> Adjustment;
    };

    Record (*Create)();
    std::string (*Write)(const UserEntity& record);
    Record (*Read)(std::string_view json);
    /// Whether a stored record's text holds at least one key of the record's own.
    bool (*HoldsOwnKey)(std::string_view json);
    Reply (*ReadReply)(std::string_view json);
    /// The fields whose numbers lie outside their bounds, such as a negative balance, by their keys within the record
    /// (`gBB`, `cS.ys.uLs`); empty when there are none.
    std::vector<std::string> (*OutOfBounds)(const UserEntity& record);
    /// Sets back what makes a stored record unfit to play, and gives the keys of those fields.
    std::vector<std::string> (*Mend)(UserEntity& record);
    /// A copy of `record` whose fields under the top-level `keys` hold what `source` holds.
    Record (*WithFieldsOf)(const UserEntity& record, const UserEntity& source, const std::vector<std::string>& keys);

    template <std::derived_from<UserEntity> T>
    static UserEntityFormat Of() {
        return {
            .Create = []() -> Record { return std::make_shared<T>(); },
            .Write = [](const UserEntity& record) { return Json::Serialize(static_cast<const T&>(record)); },
            .Read = [](std::string_view json) -> Record {
                return Json::ReadKept<std::shared_ptr<T>>(json, "The player record");
            },
            .HoldsOwnKey = [](std::string_view json) -> bool {
                return !Json::ReadOutside<Json::FieldByField<T>>(json, "The player record").Keys.empty();
            },
            .ReadReply =
                [](std::string_view json) {
                    auto reply = Json::ReadOutside<BackendUserEntity<T>>(json, "The backend's reply to a save");
                    std::vector<std::string> gameKeys;
                    std::ranges::copy_if(reply.User.Keys, std::back_inserter(gameKeys), [](const std::string& key) {
                        return !Json::KeyTable<UserEntity>::Instance().Has(key);
                    });
                    return Reply{reply.User.Record, std::move(gameKeys), std::move(reply.User.LeftOut),
                                 reply.ResponseCode, std::move(reply.Adjustment)};
                },
            .OutOfBounds = [](const UserEntity& record) -> std::vector<std::string> {
                if constexpr (requires(const T& typed) { typed.OutOfBounds(); })
                    return static_cast<const T&>(record).OutOfBounds();
                else
                    return {};
            },
            .Mend = [](UserEntity& record) -> std::vector<std::string> {
                if constexpr (requires(T& typed) { typed.SetBackOutOfBounds(); })
                    return static_cast<T&>(record).SetBackOutOfBounds();
                else
                    return {};
            },
            .WithFieldsOf = [](const UserEntity& record, const UserEntity& source,
                               const std::vector<std::string>& keys) -> Record {
                auto copy = std::make_shared<T>(static_cast<const T&>(record));
                for (const std::string& key : keys)
                    Json::KeyTable<T>::Instance().CopyField(key, &static_cast<const T&>(source), copy.get());
                return copy;
            },
        };
    }
};

} // namespace Korvalen::Enterprise

#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "foundation/json/OutsideForms.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Korvalen::Enterprise {

class IGridPlugin;

/// Holds the backend's configuration document and hands typed views of it to whoever listens. Every registered record
/// type reads the whole document, once, and all its listeners share that record. Fresh documents are parsed on a worker
/// and delivered in the order they arrived, and so is the stored one for the types that start-up names to
/// `ReadStoredDocument`. A blank or broken download, and a document that weighs more than `Outside::MaxDocumentBytes`,
/// is reported and refused whole, and a type that cannot read a download keeps its last record; a value that a record
/// cannot take refuses its entry alone, or leaves its field at its default. Main thread only.
///
///     void Lamp::OnConfig(const GameBackendConfiguration& config);    // or take the shared_ptr, to keep it
///     BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &Lamp::OnConfig);
class BackendConfigurationManager : public Engine::Trackable {
public:
    /// Raised after each fresh document has been delivered; not for a refused one.
    Event<> OnNewConfigurationDownload;

    explicit BackendConfigurationManager(IGridPlugin& gridPlugin, std::optional<std::string> defaultConfiguration = {});

    /// Whether there is a document: a stored, default or fresh one.
    bool Ready() const { return _jsonData.has_value(); }

    /// Calls `listener` with every new `T`, and at once (giving true) when there is one already. It takes a `T&` or a
    /// `shared_ptr<T>`, and stays registered for good.
    template <class T, class Listener>
    bool RegisterAndTriggerConfigurationChanged(Listener listener) {
        return RegisterAndTrigger(typeid(T), &ParseType<T>, [listener](const Parsed& parsed) {
            const auto record = std::static_pointer_cast<T>(parsed);
            if constexpr (std::is_invocable_v<const Listener&, T&>)
                listener(*record);
            else
                listener(record);
        });
    }

    /// The same for a method, whose parameter names the record type. A trackable owner is not called once it has died.
    template <class Owner, class Class, class Parameter>
    bool RegisterAndTriggerConfigurationChanged(Owner* owner, void (Class::*method)(Parameter)) {
        using T = std::remove_const_t<typename RecordOf<std::remove_cvref_t<Parameter>>::Type>;
        Engine::Lifeline life;
        if constexpr (std::derived_from<Owner, Trackable>) life = owner->Life();
        return RegisterAndTriggerConfigurationChanged<T>([life, owner, method](Parameter record) {
            if (!life.HasEnded()) (owner->*method)(record);
        });
    }

    template <class T>
    void RegisterConfigurationType() {
        RegisterType(typeid(T), &ParseType<T>);
    }

    /// Registers these types and reads the stored document into each on a worker, so that their listeners find their
    /// records at once instead of parsing the document on the main thread; in this order, ahead of any other type.
    template <class... T>
    Engine::Task<> ReadStoredDocument() {
        return ReadStoredDocument({Unregistered{typeid(T), &ParseType<T>}...});
    }

private:
    using Parsed = std::shared_ptr<void>;
    using ParseJsonAction = Parsed (*)(std::string_view json);
    using ConfigurationChangedListener = std::function<void(const Parsed&)>;

    struct RegisteredConfigurationType {
        std::type_index Type;
        ParseJsonAction Parse;
        Parsed ParsedObject;
        std::vector<ConfigurationChangedListener> Listeners;
        /// The document that the type last read, by `_documentNumber`: one that it could not read is not parsed again.
        std::size_t DocumentRead = 0;
    };

    struct Unregistered {
        std::type_index Type;
        ParseJsonAction Parse;
    };

    template <class T>
    struct RecordOf {
        using Type = T;
    };
    template <class T>
    struct RecordOf<std::shared_ptr<T>> {
        using Type = T;
    };

    template <class T>
    static Parsed ParseType(std::string_view json) {
        return Json::ReadOutside<std::shared_ptr<T>>(json, "The configuration document");
    }

    bool IsRegistered(std::type_index type) const;
    RegisteredConfigurationType& RegisterType(std::type_index type, ParseJsonAction parse);
    bool RegisterAndTrigger(std::type_index type, ParseJsonAction parse, const ConfigurationChangedListener& listener);
    Parsed ParseCurrentDocument(ParseJsonAction parse) const;
    Engine::Task<> ReadStoredDocument(std::vector<Unregistered> types);
    Engine::Task<> FreshDataDownload(std::string jsonData);
    void SetDocument(std::string jsonData);
    void Deliver(std::size_t typeIndex, const Parsed& record);

    /// In the order of registration; never shortened.
    std::vector<RegisteredConfigurationType> _registeredTypes;
    std::optional<std::string> _jsonData;
    /// Counts the documents that `_jsonData` has held, from 1.
    std::size_t _documentNumber = 0;
    Engine::Semaphore _documentQueue;
};

} // namespace Korvalen::Enterprise

#include "backend/config/BackendConfigurationManager.h"

#include "engine/core/Error.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/logging/KvLog.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/StringUtils.h"
#include "platform/analytics/FrameworkBqEvents.h"
#include "platform/native/plugins/BackendPlugins.h"

#include <algorithm>

namespace Korvalen::Enterprise {
namespace {

constexpr const char* DocumentKind = "grid";

/// What one record type made of a document. Parsing may happen on any thread, reporting only on the main one.
struct ParseOutcome {
    std::shared_ptr<void> Record;
    std::optional<std::string> Failure;

    static ParseOutcome Of(auto parse, std::string_view json) {
        try {
            return {.Record = parse(json)};
        } catch (const std::exception& error) {
            return {.Failure = KvLog::Describe(error)};
        }
    }

    void ReportFailure() const {
        if (Failure) BackendConfigParseError::Create(DocumentKind, *Failure).Post();
    }
};

/// Whether a text is a JSON document at all, whatever the record types make of it.
std::shared_ptr<void> ReadDocument(std::string_view json) {
    if (!StringUtils::HasText(json)) throw Engine::FormatError("The configuration document is empty");
    Json::ReadOutside<Json::Value>(json, "The configuration document");
    return nullptr;
}

/// A document past the bound is refused whole before it is parsed at all, and reported both ways that a broken one
/// and a refused value are.
bool WeighsWithinBound(std::string_view json) {
    try {
        Outside::CheckWeight(json.size());
        return true;
    } catch (const Outside::RefusedError& refused) {
        BackendConfigParseError::Create(DocumentKind, refused.what()).Post();
        Outside::Refuse("The configuration document", refused);
        return false;
    }
}

void CallListener(const auto& listener, const std::shared_ptr<void>& record) {
    // What a listener's checks of the records refuse is the document's, and capped as its reading's refusals are.
    const Outside::RecordChecks checks("The configuration document");
    try {
        listener(record);
    } catch (const std::exception& error) {
        BackendConfigApplyError::Create(DocumentKind, KvLog::Describe(error)).Post();
        KvLog::Report.NotifyException(error);
        throw;
    }
}

} // namespace

BackendConfigurationManager::BackendConfigurationManager(IGridPlugin& gridPlugin,
                                                         std::optional<std::string> defaultConfiguration) {
    gridPlugin.OnFreshDataDownload.Add(this, &BackendConfigurationManager::FreshDataDownload);
    std::string stored = gridPlugin.LoadGridData();
    if (StringUtils::HasText(stored) && WeighsWithinBound(stored))
        SetDocument(std::move(stored));
    else if (defaultConfiguration)
        SetDocument(std::move(*defaultConfiguration));
}

void BackendConfigurationManager::SetDocument(std::string jsonData) {
    _jsonData = std::move(jsonData);
    ++_documentNumber;
}

bool BackendConfigurationManager::IsRegistered(std::type_index type) const {
    return std::ranges::find(_registeredTypes, type, &RegisteredConfigurationType::Type) != _registeredTypes.end();
}

auto BackendConfigurationManager::RegisterType(std::type_index type, ParseJsonAction parse)
    -> RegisteredConfigurationType& {
    const auto known = std::ranges::find(_registeredTypes, type, &RegisteredConfigurationType::Type);
    if (known != _registeredTypes.end()) return *known;
    return _registeredTypes.emplace_back(type, parse, ParseCurrentDocument(parse),
                                         std::vector<ConfigurationChangedListener>{}, _documentNumber);
}

bool BackendConfigurationManager::RegisterAndTrigger(std::type_index type, ParseJsonAction parse,
                                                     const ConfigurationChangedListener& listener) {
    RegisteredConfigurationType& entry = RegisterType(type, parse);
    entry.Listeners.push_back(listener);

    // A type that was registered while the first document was being parsed has no record yet. One that could not read
    // the current document is not made to read it again: a document may cost far more than a frame to parse.
    if (!entry.ParsedObject && entry.DocumentRead != _documentNumber) {
        entry.ParsedObject = ParseCurrentDocument(parse);
        entry.DocumentRead = _documentNumber;
    }
    const Parsed record = entry.ParsedObject;
    if (!record) return false;
    CallListener(listener, record);
    return true;
}

auto BackendConfigurationManager::ParseCurrentDocument(ParseJsonAction parse) const -> Parsed {
    if (!_jsonData) return nullptr;
    const ParseOutcome outcome = ParseOutcome::Of(parse, *_jsonData);
    outcome.ReportFailure();
    return outcome.Record;
}

Engine::Task<> BackendConfigurationManager::ReadStoredDocument(std::vector<Unregistered> types) {
    const auto turn = co_await _documentQueue.Enter();
    std::erase_if(types, [this](const Unregistered& type) { return IsRegistered(type.Type); });
    if (!_jsonData || types.empty()) co_return;

    const std::size_t number = _documentNumber;
    const auto outcomes = co_await Engine::RunOnWorker([types, jsonData = *_jsonData] {
        std::vector<ParseOutcome> parsed;
        for (const Unregistered& type : types) parsed.push_back(ParseOutcome::Of(type.Parse, jsonData));
        return parsed;
    });
    for (std::size_t i = 0; i < types.size(); ++i) {
        outcomes[i].ReportFailure();
        // Only this task's turn in the queue changes the document, but a listener may have registered meanwhile.
        if (IsRegistered(types[i].Type)) continue;
        _registeredTypes.emplace_back(types[i].Type, types[i].Parse, outcomes[i].Record,
                                      std::vector<ConfigurationChangedListener>{}, number);
    }
}

Engine::Task<> BackendConfigurationManager::FreshDataDownload(std::string jsonData) {
    if (!WeighsWithinBound(jsonData)) co_return;
    const auto turn = co_await _documentQueue.Enter();
    // Taken in its turn, so that a type registered while an earlier document was parsed reads this one.
    std::vector<ParseJsonAction> parsers;
    for (const RegisteredConfigurationType& entry : _registeredTypes) parsers.push_back(entry.Parse);
    const auto [document, outcomes] = co_await Engine::RunOnWorker([parsers, jsonData] {
        std::vector<ParseOutcome> parsed;
        for (const ParseJsonAction parse : parsers) parsed.push_back(ParseOutcome::Of(parse, jsonData));
        return std::pair(ParseOutcome::Of(&ReadDocument, jsonData), std::move(parsed));
    });

    for (const ParseOutcome& outcome : outcomes) outcome.ReportFailure();
    // A download that is blank or no JSON at all is refused whole: the last good document stays, for the listeners
    // that register later too.
    if (document.Failure) {
        if (outcomes.empty()) document.ReportFailure();
        co_return;
    }
    SetDocument(std::move(jsonData));
    for (std::size_t i = 0; i < outcomes.size(); ++i) Deliver(i, outcomes[i].Record);
    OnNewConfigurationDownload.Raise();
}

void BackendConfigurationManager::Deliver(std::size_t typeIndex, const Parsed& record) {
    // A type that cannot read this document keeps the record it had, and hands that to its later listeners.
    _registeredTypes[typeIndex].DocumentRead = _documentNumber;
    if (!record) return;
    _registeredTypes[typeIndex].ParsedObject = record;
    // A copy, since listeners may register more.
    const auto listeners = _registeredTypes[typeIndex].Listeners;
    for (const ConfigurationChangedListener& listener : listeners) CallListener(listener, record);
}

} // namespace Korvalen::Enterprise

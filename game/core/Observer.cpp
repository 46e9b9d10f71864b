/*
 * Keeps a list of callbacks per topic name and passes a notification's data to them in the order
 * they were added. Adding, removing and notifying all create a topic that is not there yet, while
 * the count and the existence test only look. Callbacks no longer alive stay counted until the
 * topic is next notified.
 */
#include "game/core/Observer.h"

#include <algorithm>

namespace quill {

std::vector<CallBackObserver>& Observer::CreateListObserverForTopic(std::string_view topicName) {
    auto it = dictObserver.find(topicName);
    if (it == dictObserver.end())
        it = dictObserver.emplace(std::string(topicName), std::vector<CallBackObserver>()).first;
    return it->second;
}

void Observer::AddObserver(std::string_view topicName, const CallBackObserver& callbackObserver) {
    CreateListObserverForTopic(topicName).push_back(callbackObserver);
}

void Observer::RemoveObserver(std::string_view topicName, const CallBackObserver& callbackObserver) {
    std::vector<CallBackObserver>& list = CreateListObserverForTopic(topicName);
    // Takes out the first match only, so a callback added twice needs removing twice.
    auto it = std::find(list.begin(), list.end(), callbackObserver);
    if (it != list.end()) list.erase(it);
}

void Observer::Notify(std::string_view topicName, const std::any& data) {
    std::vector<CallBackObserver>& list = CreateListObserverForTopic(topicName);
    list.erase(
        std::remove_if(list.begin(), list.end(), [](const CallBackObserver& c) { return !c.IsAlive(); }),
        list.end());
    // A callback may add or remove observers while it runs, which would invalidate a loop over the
    // live list; this pass keeps to the copy.
    const std::vector<CallBackObserver> snapshot = list;
    for (const CallBackObserver& callback : snapshot) callback(data);
}

int Observer::CountObservers(std::string_view topicName) const {
    auto it = dictObserver.find(topicName);
    return it == dictObserver.end() ? 0 : static_cast<int>(it->second.size());
}

bool Observer::HasTopic(std::string_view topicName) const {
    return dictObserver.find(topicName) != dictObserver.end();
}

}  // namespace quill

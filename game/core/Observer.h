#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/CallBackObserver.h"
#include "game/core/Singleton.h"

namespace quill {

/// Topics that components join to hear of events elsewhere: "EnemyDead" (data: the monster) and
/// "ClickSkillNote" (data: the skill node). Reached as `Singleton<Observer>::Instance()`.
class Observer {
  public:
    /// Appends `callback` to the topic's list (creating the list for a new topic). The same
    /// callback may stand in a list twice and then runs twice.
    void AddObserver(std::string_view topicName, const CallBackObserver& callbackObserver);
    /// Removes the first occurrence of `callback` from the topic's list, if it is there.
    void RemoveObserver(std::string_view topicName, const CallBackObserver& callbackObserver);
    /// Calls every callback of the topic in list order with `data`. The calls go over the list as
    /// it was when the notice began, so a callback may join or leave during it; callbacks whose
    /// object has been destroyed are dropped instead of called. A topic nobody joined gets an empty
    /// list and nothing is called.
    void Notify(std::string_view topicName, const std::any& data);
    /// As Notify with no data (an empty `std::any`).
    void Notify(std::string_view topicName) { Notify(topicName, std::any()); }

    /// Callbacks in the topic's list, dead ones included; 0 for a topic never seen.
    int CountObservers(std::string_view topicName) const;
    bool HasTopic(std::string_view topicName) const;

    /// The class-wide instance.
    static Observer& Instance() { return Singleton<Observer>::Instance(); }

  private:
    std::vector<CallBackObserver>& CreateListObserverForTopic(std::string_view topicName);

    std::map<std::string, std::vector<CallBackObserver>, std::less<>> dictObserver;
};

}  // namespace quill

#include "game/menus/services/mobile_notifications.h"

#include "engine/platform/application.h"
#include "engine/platform/prefs.h"

namespace dustup {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kFirstGameKey = "FIRST_GAME";
constexpr char kTemporaryChannel[] = "temporary_id";
constexpr char kPermanentChannel[] = "permanent_id";
constexpr char kTitle[] = "Don’t lose your spot! Continue playing!";
constexpr char kText[] = "Rank up before someone takes your spot! Play now!";

}  // namespace

void MobileNotifications::OnStart() {
    NotificationCenter& center = NotificationCenter::Get();
    center.CancelAll();
    center.RegisterChannel({kTemporaryChannel, "Temporary Channel", "Disposable Notifications"});
    center.RegisterChannel({kPermanentChannel, "Permanent Channel", "Permanent Notifications"});

    if (Prefs::Get().HasKey(kFirstGameKey)) {
        Schedule(permanentID, kPermanentChannel, 24h);
    } else {
        Schedule(firstID, kTemporaryChannel, 1h);
        Schedule(secondID, kTemporaryChannel, 23h);
        Prefs::Get().SetInt(kFirstGameKey, 1);
    }
    Application::Get().PauseChanged.Subscribe(this, &MobileNotifications::OnApplicationPause);
}

void MobileNotifications::Schedule(int id, std::string channelId, std::chrono::hours delay) {
    reminders.push_back({id, std::move(channelId), {kTitle, kText, WallClock::Get().Now() + delay}});
    NotificationCenter::Get().Send(reminders.back().notification, reminders.back().channelId, id);
}

/// Cancelling takes all reminders at once, so which of them stand must be known beforehand. One that has
/// fired is done with: sent again, with its time in the past, it would be shown again at every pause.
void MobileNotifications::OnApplicationPause(bool /*paused*/) {
    NotificationCenter& center = NotificationCenter::Get();
    std::erase_if(reminders, [&](const Reminder& each) {
        return center.Status(each.id) != NotificationStatus::Scheduled;
    });
    if (reminders.empty()) return;

    center.CancelAll();
    for (const Reminder& each : reminders) center.Send(each.notification, each.channelId, each.id);
}

}  // namespace dustup

#include <algorithm>

#include "engine/signal/Channel.h"

namespace hunt {

namespace {
// Function-local so channels defined as static members in other files can register during
// static initialisation in any order.
std::vector<ChannelBase*>& Channels() {
    static std::vector<ChannelBase*> channels;
    return channels;
}
}  // namespace

void ChannelRegistry::Add(ChannelBase* channel) { Channels().push_back(channel); }

void ChannelRegistry::Remove(ChannelBase* channel) {
    auto& channels = Channels();
    channels.erase(std::remove(channels.begin(), channels.end(), channel), channels.end());
}

void ChannelRegistry::ForEach(const std::function<void(ChannelBase&)>& visit) {
    for (ChannelBase* channel : Channels()) visit(*channel);
}

std::vector<std::string> ChannelRegistry::ChannelsWithListeners() {
    std::vector<std::string> names;
    for (ChannelBase* channel : Channels()) {
        if (channel->ListenerCount() > 0) {
            names.push_back(channel->name() + " (" + std::to_string(channel->ListenerCount()) + ")");
        }
    }
    return names;
}

}  // namespace hunt

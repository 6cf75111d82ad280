/*
 * Sends requests from a coroutine to a loopback server and checks the body or error that arrives,
 * and that an unanswered request leaves the frames running.
 */
#include <gmock/gmock.h>

#include "engine/net/Http.h"
#include "engine/scene/Runtime.h"
#include "tests/support/LoopbackServer.h"

namespace engine {
namespace {

struct Client : Owner {
    // The address is taken by value because the coroutine goes on after its caller has moved on; a
    // reference could dangle once it suspends.
    Task<> Get(std::string address, float timeoutSeconds) {
        auto request = HttpGet(this, address, timeoutSeconds);
        response = co_await request;
    }

    std::optional<HttpResponse> response;
};

TEST(Http, GivesTheBodyOrWhatWentWrong) {
    support::LoopbackServer server;
    const Runtime runtime;
    const struct {
        std::string address;
        float timeoutSeconds;
        const char *body, *error;
    } cases[] = {
        {server.Serve("/page", "id,level"), 0, "id,level", "^$"},
        {server.Host() + "/missing", 0, "", "404"},
        {server.HangingAddress(), 0.2F, "", "Timeout"},
        {server.DeadAddress(), 0, "", "connect"},
        {"file:///etc/hostname", 0, "", "protocol"},
    };

    for (const auto& row : cases) {
        Client client;
        client.Get(row.address, row.timeoutSeconds);
        // Answers arrive in real time, not game time. The assertion guards the access to the
        // optional below.
        ASSERT_TRUE(support::RunInRealTimeUntil([&] { return client.response.has_value(); }));
        EXPECT_EQ(client.response->body, row.body);
        EXPECT_THAT(client.response->error, testing::ContainsRegex(row.error));
    }
}

TEST(Http, ARequestThatHangsHoldsUpNeitherFramesNorTheEndOfTheRun) {
    support::LoopbackServer server;
    Runtime runtime;
    Client client;
    // The request is still open when the test ends, so tearing down around it is part of the
    // check.
    const Task<> request = client.Get(server.HangingAddress(), 0);

    runtime.RunFor(10);
    EXPECT_TRUE(request.IsRunning());
}

} // namespace
} // namespace engine

#pragma once

#include "app/Driver.h"
#include "app/GameHost.h"
#include "app/demo/DemoScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

// A headless host with the demo loaded and a driver talking to it.
class HeadlessHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppOptions options;
        options.drive = true;
        options.headless = true;
        // Half the reference size keeps the software drawing quick.
        options.width = 1169;
        options.height = 540;
        host = std::make_unique<GameHost>(options);
        std::string error;
        ASSERT_TRUE(host->Open(error)) << error;
        host->RegisterScene(DemoScene::Name, DemoScene::Build);
        ASSERT_TRUE(host->LoadScene(DemoScene::Name));
        driver = std::make_unique<Driver>(*host);
    }

    void TearDown() override
    {
        driver.reset();
        host.reset();
    }

    // Sends one command and parses its single answer line.
    nlohmann::json Send(const std::string& line)
    {
        std::string answer = driver->Answer(line);
        EXPECT_EQ(answer.find('\n'), std::string::npos) << answer;
        nlohmann::json parsed = nlohmann::json::parse(answer, nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << answer;
        return parsed;
    }

    nlohmann::json Ok(const std::string& line)
    {
        nlohmann::json answer = Send(line);
        EXPECT_EQ(answer.value("ok", false), true) << line << " -> " << answer.dump();
        return answer;
    }

    // The entry of the ui listing with that name, or null.
    nlohmann::json Listed(const std::string& name)
    {
        nlohmann::json listing = Ok(R"({"cmd":"ui"})");
        for (const auto& object : listing["objects"]) {
            if (object["name"] == name)
                return object;
        }
        return nullptr;
    }

    std::unique_ptr<GameHost> host;
    std::unique_ptr<Driver> driver;
};

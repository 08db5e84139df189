#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AddressValue.h"
#include "RecordingServices.h"
#include "Unit1.h"

// A calculator window as it stands after it was first shown, over recording
// platform services, with no messages recorded yet.
class FormFixture : public ::testing::Test {
protected:
    FormFixture() {
        form.WindowShown();
        services.Messages.clear();
        const auto derivation = form.Button5.OnClick;
        form.Button5.OnClick = [this, derivation](TObject& sender) {
            ++prefixDerivations;
            derivation(sender);
        };
    }

    static std::string Quad(const std::array<TEdit*, 4>& fields) {
        return JoinQuad(TfrmZelvan::ReadQuad(fields));
    }

    static void SetQuad(const std::array<TEdit*, 4>& fields, const TIPQuad& quad) {
        TfrmZelvan::WriteQuad(fields, quad);
    }

    // Types a whole address into the four octet fields, the way a paste would.
    void SetAddress(const TIPQuad& quad) { SetQuad(form.AddressFields(), quad); }

    // The list's rows as "network start end broadcast".
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (std::uint64_t i = 0; i < form.ipListView.RowCount(); ++i) {
            const auto row = form.ipListView.Row(i);
            rows.push_back(row[0] + " " + row[1] + " " + row[2] + " " + row[3]);
        }
        return rows;
    }

    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& message : services.Messages)
            texts.push_back(message.Text);
        return texts;
    }

    TRecordingServices services;
    TfrmZelvan form{services};
    int prefixDerivations = 0;
};

inline std::string ConversionBox(const std::string& text) {
    return "'" + text + "' is not a valid integer value.";
}

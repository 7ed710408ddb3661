<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>outgoing</source>
        <translation>Outgoing</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>Incoming</translation>
    </message>
    <message>
        <source>message_state_idle</source>
        <translation>idle</translation>
    </message>
    <message>
        <source>message_state_in_progress</source>
        <translation>delivery in progress</translation>
    </message>
    <message>
        <source>message_state_delivered</source>
        <translation>sent</translation>
    </message>
    <message>
        <source>message_state_not_delivered</source>
        <translation>error</translation>
    </message>
    <message>
        <source>message_state_file_transfer_error</source>
        <translation>cannot get file from server</translation>
    </message>
    <message>
        <source>message_state_file_transfer_done</source>
        <translation>file transfer has been completed successfully</translation>
    </message>
    <message>
        <source>message_state_delivered_to_user</source>
        <translation>received</translation>
    </message>
    <message>
        <source>message_state_displayed</source>
        <translation>read</translation>
    </message>
    <message>
        <source>message_state_file_transfer__in_progress</source>
        <translation>file transfer in progress</translation>
    </message>
    <message>
        <source>message_state_pending_delivery</source>
        <translation>pending delivery</translation>
    </message>
    <message>
        <source>message_state_file_transfer_cancelling</source>
        <translation>file transfer canceled</translation>
    </message>
    <message>
        <source>conference_layout_grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>conference_layout_active_speaker</source>
        <translation>Active speaker</translation>
    </message>
    <message>
        <source>conference_layout_audio_only</source>
        <translation>Audio only</translation>
    </message>
    <message>
        <source>media_encryption_none</source>
        <translation>None</translation>
    </message>
    <message>
        <source>media_encryption_srtp</source>
        <translation>SRTP</translation>
    </message>
    <message>
        <source>media_encryption_post_quantum</source>
        <translation>Post quantum ZRTP</translation>
    </message>
    <message>
        <source>media_encryption_dtls</source>
        <translation>DTLS</translation>
    </message>
</context>
</TS>

-- @database VANTORIS

-- The status lookup of the help: the step that follows some statuses (one names no documented
-- step) and a second user of access level 5, who sees the support console's button.

UPDATE ztr_status SET OUT_PKE = 1186 WHERE SPK = 400;
UPDATE ztr_status SET OUT_PKE = 1224 WHERE SPK = 401;
UPDATE ztr_status SET OUT_PKE = 220 WHERE SPK = 500;
UPDATE ztr_status SET OUT_PKE = 4999 WHERE SPK = 402;

INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, DT_ATUA, NA_SHA, P_MORVAN, SIT_REG) VALUES
 (3, 'SUPORTE', '$argon2id$v=19$m=65536,t=2,p=1$XBF8eDSUnv1oFfO6ZU7hgg$wuczc/mwNaLX/JRq9zOZBU4jtFKYinU4+7aJ/AMEft8', CURDATE(), 5, 'S', 'E');

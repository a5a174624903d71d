-- @database VANTORIS

-- A second user of access level 5, who sees the support console's button.

INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, DT_ATUA, NA_SHA, P_MORVAN, SIT_REG) VALUES
 (3, 'SUPORTE', '$argon2id$v=19$m=65536,t=2,p=1$XBF8eDSUnv1oFfO6ZU7hgg$wuczc/mwNaLX/JRq9zOZBU4jtFKYinU4+7aJ/AMEft8', CURDATE(), 5, 'S', 'E');
